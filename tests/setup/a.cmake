list(APPEND TF_MODEL_TESTS setup/period_lengths_test.cpp setup/game_setup_test.cpp)
list(APPEND TF_WINDOW_TESTS setup/game_setup_window_test.cpp)
