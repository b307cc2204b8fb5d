/* Loaded by the tests to check finding a function in a shared library. */
int vx_testlib_answer(void) { return 42; }
