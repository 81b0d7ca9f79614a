# Sources of the core's io folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/atomic_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rename_no_replace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_folder_lock.cpp
)
