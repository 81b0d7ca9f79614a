# Sources of the core's data folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_stations.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segment_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graph_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/via_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/train_loader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timetable_swap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/train_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segment_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cell_index.cpp
)
