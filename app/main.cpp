// The game's entry point.
#include <cstdio>

int main() {
  std::puts("gribbleton");
  return 0;
}
