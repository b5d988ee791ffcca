// Portrait windows of the battle's character cards.

#include "battle/ShootingGame.hpp"

#include "media/DummyRects.hpp"

engine::Rect ShootingGame::portraitRect(int c)
{
    return c >= 0 && c < static_cast<int>(dummyRects.size()) ? dummyRects[static_cast<std::size_t>(c)]
                                                              : engine::Rect{0, 0, 268, 608};
}
