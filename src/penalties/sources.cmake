# Sources of src/penalties, added to the program's two libraries.
list(APPEND TF_MODEL_SOURCES
)
list(APPEND TF_WINDOW_SOURCES
  src/penalties/penalty_windows.cpp
)
