# Sources of src/setup, added to the program's two libraries.
list(APPEND TF_MODEL_SOURCES
  src/setup/coaches.cpp
  src/setup/officials.cpp
  src/setup/period_lengths.cpp
  src/setup/records.cpp
  src/setup/rink_setup.cpp
  src/setup/titles.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/setup/setup_windows.cpp
  src/setup/setup_list_windows.cpp
)
