# Sources of the core's results folder (paths relative to this file).
list(APPEND KALVINOR_CORE_SOURCES
)
