# Sources of the core's map folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/map_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_position.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_records.cpp
)
