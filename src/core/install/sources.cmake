# Sources of the core's install folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sha256.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_manifest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_data_folder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_data_update.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_data_texts.cpp
)
# The installed data directory as seen from the installed programs' folder.
file(RELATIVE_PATH KALVINOR_BIN_TO_DATA "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${KALVINOR_INSTALL_DATA_DIR}")
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/user_data_folder.cpp PROPERTIES
  COMPILE_DEFINITIONS "KALVINOR_BIN_TO_DATA=\"${KALVINOR_BIN_TO_DATA}\"")
# Hashing the data files at start is the hot loop even in a debug build.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/sha256.cpp PROPERTIES COMPILE_OPTIONS -O2)
