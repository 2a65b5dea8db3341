// The walking unit: one row up per step along the grid, a second per step, and no step
// beyond the last row of tiles.
#include "tests/emotions/Board.h"
#include "脚本/Enemy.h"

namespace {
using EnemyWalk = Board;

TEST_F(EnemyWalk, StepsUpTheColumnOnceASecondAndStaysWhereNoTileIsAbove) {
    Entity& unit = game.scene().Create("enemy");
    unit.SetPosition(TileAt(2, 1).entity().position());
    auto& enemy = unit.Add<Enemy>();
    enemy.ground = TileAt(2, 1).entity().ref();
    enemy.speed = 3;
    enemy.Move();
    EXPECT_TRUE(enemy.ground == TileAt(2, 2).entity().ref());
    game.Seconds(0.8f);
    EXPECT_EQ(unit.position(), TileAt(2, 2).entity().position());
    game.Seconds(0.25f);
    EXPECT_TRUE(enemy.ground == TileAt(2, 3).entity().ref());
    game.Seconds(2);
    EXPECT_TRUE(enemy.ground == TileAt(2, 3).entity().ref());
    EXPECT_EQ(unit.position(), TileAt(2, 3).entity().position());
}
}  // namespace
