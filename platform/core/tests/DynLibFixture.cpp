// A tiny library for the loader's tests.
extern "C" __attribute__((visibility("default"))) int FixtureAnswer() {
  return 42;
}
