# Sources of src/scoring, added to the program's two libraries.
list(APPEND TF_MODEL_SOURCES
  src/scoring/goaltending_files.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/scoring/scoring_windows.cpp
)
