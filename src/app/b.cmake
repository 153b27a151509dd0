list(APPEND TF_MODEL_SOURCES
  src/app/game_times.cpp
)
