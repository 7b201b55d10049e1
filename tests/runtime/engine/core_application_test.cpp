// The application instance follows the newest application object, also when an older one is
// destroyed after its replacement exists.

#include "engine/core/Application.h"

#include <gtest/gtest.h>

namespace floe::test {
namespace {

class App : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(Application, InstanceIsTheNewestLivingObject) {
    EXPECT_EQ(Application::getInstance(), nullptr);
    auto* first = new App;
    EXPECT_EQ(Application::getInstance(), first);
    auto* second = new App;
    EXPECT_EQ(Application::getInstance(), second);
    delete first;
    EXPECT_EQ(Application::getInstance(), second) << "destroying the replaced object keeps the new one";
    delete second;
    EXPECT_EQ(Application::getInstance(), nullptr);
}

} // namespace
} // namespace floe::test
