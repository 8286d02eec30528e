#pragma once

#include "fake_objects.h"
#include "procedures.h"

#include <gtest/gtest.h>

#include <string>

// The procedures over a fresh recording fake.
class ProcedureTest : public ::testing::Test {
protected:
    // Runs `click`; gives "object: operation" of the run-time error it raised, "" for none.
    template <typename Click>
    static std::string raised(Click&& click) {
        try {
            click();
            return "";
        } catch (const forms::RuntimeError& e) {
            return e.object() + ": " + e.operation();
        }
    }

    fake::World world;
    fake::Form form{world};
    fake::Runtime runtime{world};
    picker::Procedures procedures{runtime};
};
