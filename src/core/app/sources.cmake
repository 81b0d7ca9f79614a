# Sources of the core's app folder: start-up and change notification, above
# data/, map/ and routing/ (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/data_change.cpp
  ${CMAKE_CURRENT_LIST_DIR}/map_query.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup.cpp
)
