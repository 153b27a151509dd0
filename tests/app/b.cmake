list(APPEND TF_MODEL_TESTS
  app/game_times_test.cpp
)
list(APPEND TF_WINDOW_TESTS
  app/game_times_window_test.cpp
)
