# Sources of the core's routing folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/shortest_path.cpp
  ${CMAKE_CURRENT_LIST_DIR}/route_distance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/journey_times.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fares.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connection_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_lookup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extended80.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fare_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fare_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/travel_day_index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connection_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/leg_distance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connection_search.cpp
)
