#include <cstdio>

int main() {
    std::puts("Dugout is built, but there is no game to start yet.");
}
