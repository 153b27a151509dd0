# The officials, coaches, scoresheet title and records windows.
list(APPEND TF_MODEL_SOURCES
  src/setup/sorted_list.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/setup/list_window_style.cpp
  src/setup/officials_window.cpp
  src/setup/coaches_window.cpp
  src/setup/titles_window.cpp
  src/setup/records_window.cpp
)
