// The tree dump's line format.

#include "engine/Layer.hpp"
#include "engine/Sprite.hpp"
#include "engine/TreeDump.hpp"
#include "engine/support/EngineFixture.hpp"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::EngineTest;

class TreeDumpFormat : public EngineTest {};

TEST_F(TreeDumpFormat, OneLinePerNodeInVisitOrderWithDefaultsLeftOut)
{
    Layer* layer = scene->addChild(Layer::make());
    layer->setName("main");
    // A z below 0 puts this sprite before its parent in visit order. Its line therefore comes
    // above the layer's while keeping the deeper indent of a child.
    Sprite* back = layer->addChild(Sprite::fromFile("res/bg.png"), -1);
    back->setPosition(270, 480);
    Sprite* hero = layer->addChild(Sprite::fromFile("res/hero.png"), 2, 7);
    // 1.23456 must round to 1.235, and -0.0001 must print as 0 without a minus sign.
    hero->setPosition(1.23456f, -0.0001f);
    hero->setScale(0.5f, 2);
    hero->setRotation(-90);
    hero->setOpacity(128);
    hero->setVisible(false);
    // Added last but with the default z of 0, so it is listed after the layer and before hero,
    // whose z is 2.
    Node* plain = layer->addChild(Node::make());
    plain->setScale(1.5f);
    // Equal scales print as one number and unequal ones as a pair. Name, tag, z, scale and
    // rotation appear only where they were set.
    EXPECT_EQ(host.dumpTree(),
              "Scene pos=(0,0) size=540x960 vis=1 op=255\n"
              "    Sprite tex=res/bg.png pos=(270,480) size=64x64 vis=1 op=255 z=-1\n"
              "  Layer name=main pos=(0,0) size=540x960 vis=1 op=255\n"
              "    Node pos=(0,0) size=0x0 vis=1 op=255 scale=1.5\n"
              "    Sprite tex=res/hero.png pos=(1.235,0) size=64x64 vis=0 op=128 tag=7 z=2 scale=0.5,2 rot=-90\n");
}

TEST(TreeDumpNumber, AtMostThreeDecimalsNoTrailingZeros)
{
    EXPECT_EQ(TreeDump::number(0), "0");
    EXPECT_EQ(TreeDump::number(-0.0004), "0");
    EXPECT_EQ(TreeDump::number(2.5), "2.5");
    EXPECT_EQ(TreeDump::number(28.8), "28.8");
    EXPECT_EQ(TreeDump::number(1.0 / 3), "0.333");
    EXPECT_EQ(TreeDump::number(-12.0005), "-12.001");
    // Large values print in full without an exponent, and zeros before the decimal point are kept.
    EXPECT_EQ(TreeDump::number(1e6), "1000000");
}
