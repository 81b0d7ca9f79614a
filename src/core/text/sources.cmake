# Sources of the core's text folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/title_text.cpp
)
