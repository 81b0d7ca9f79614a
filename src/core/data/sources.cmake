# Sources of the core's data folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/train_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/segment_record.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cell_index.cpp
)
