# Sources of the core's dialogs folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/dialog_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/relation_query.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_name_match.cpp
)
