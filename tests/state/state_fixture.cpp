#include "state/state_fixture.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace statetest {

void StateFixture::SetUp() {
    folder = std::filesystem::temp_directory_path() /
             ("state_test_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    storage.reset();  // a test that sets up again: the last storage's writer is done first
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    storage = std::make_unique<eng::Storage>(folder.string());
    world = std::make_unique<eng::World>();
}

void StateFixture::TearDown() {
    world.reset();
    storage.reset();  // its writer finishes before the folder goes
    std::filesystem::remove_all(folder);
}

game::GameStats& StateFixture::createState(const std::string& name) {
    return content::addGameState(world->create(name), *storage);
}

game::GameStats& StateFixture::restart() {
    world = std::make_unique<eng::World>();
    storage->drain();
    return createState();
}

void StateFixture::writeFile(const std::string& name, const std::string& bytes) {
    storage->drain();  // the game's pending saves land before the file is put in their place
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

std::string StateFixture::readFile(const std::string& name) {
    storage->drain();
    std::ifstream in(folder / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool StateFixture::fileExists(const std::string& name) {
    storage->drain();
    return std::filesystem::exists(folder / name);
}

}  // namespace statetest
