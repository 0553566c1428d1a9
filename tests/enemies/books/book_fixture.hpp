#pragma once
// The Library's books as the level authors them: their templates registered, their shot pools and the
// heal pool filled, and a stand-in character far to the left.

#include "enemies/common/enemy_fixture.hpp"

#include <vector>

namespace booktest {

class BookFixture : public enemytest::EnemyFixture {
protected:
    eng::Object* player = nullptr;

    void SetUp() override;
    // A book from its template ("FireBook", "IceBook", "ElectricBook"), after its first frame.
    eng::Object& book(const std::string& name, eng::Vec3 where);
    // The pooled containers of a shot tag that are out.
    size_t shotsOut(const std::string& tag) const;
    // Game times at which the book's clips call `event`, collected from now on.
    std::vector<double>& recordEvent(eng::Object& book, const std::string& event);

private:
    std::vector<std::unique_ptr<std::vector<double>>> records_;
};

}  // namespace booktest
