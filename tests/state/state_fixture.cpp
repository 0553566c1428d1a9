#include "state/state_fixture.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace statetest {

void StateFixture::SetUp() {
    folder = std::filesystem::temp_directory_path() /
             ("state_test_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    storage = std::make_unique<eng::Storage>(folder.string());
    world = std::make_unique<eng::World>();
}

void StateFixture::TearDown() {
    world.reset();
    std::filesystem::remove_all(folder);
}

game::GameStats& StateFixture::createState(const std::string& name) {
    return content::addGameState(world->create(name), *storage);
}

game::GameStats& StateFixture::restart() {
    world = std::make_unique<eng::World>();
    return createState();
}

void StateFixture::writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

std::string StateFixture::readFile(const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool StateFixture::fileExists(const std::string& name) { return std::filesystem::exists(folder / name); }

}  // namespace statetest
