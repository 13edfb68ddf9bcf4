/*
 * Runs the linked tests; InitGoogleMock sets up GoogleTest too.
 */
#include <gmock/gmock.h>

#include "support/SanitizerDefaults.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
