# Sources of the station-code rebuild (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sheet_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_rebuild.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_rebuild_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_rebuild_command.cpp
)
