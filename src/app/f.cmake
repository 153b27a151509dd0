list(APPEND TF_MODEL_SOURCES
  src/app/clear_game.cpp
)
list(APPEND TF_WINDOW_SOURCES
  src/app/new_game.cpp
  src/app/new_game_windows.cpp
)
