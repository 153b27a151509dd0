list(APPEND TF_MODEL_TESTS
  app/clear_game_test.cpp
)
list(APPEND TF_WINDOW_TESTS
  app/new_game_test.cpp
)
