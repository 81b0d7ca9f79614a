# Sources of the core's routing folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/extended80.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fare_record.cpp
)
