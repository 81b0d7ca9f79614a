# Sources of the core's export folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/icalendar_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connection_calendar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/calendar_texts.cpp
)
