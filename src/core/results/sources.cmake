# Sources of the core's results folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/unicode_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/train_category.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connections_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/train_information.cpp
  ${CMAKE_CURRENT_LIST_DIR}/route_preparation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/train_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/panel_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/route_sketch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/connections_window_rules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_board.cpp
  ${CMAKE_CURRENT_LIST_DIR}/print_selection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printed_pages.cpp
)
