// The save image and its records are a file format: every field at its
// offset with its width, and values written through the accessors land there
// in the file.

#include "SaveTestSupport.hpp"

#include <cstddef>
#include <cstring>

namespace {

using savetest::Bytes;

// A row pairs what the compiler laid out (offset, size) with the literals the file format demands,
// so expectLayout can compare the two without knowing the record type.
struct Field {
    const char* name;
    std::size_t offset;
    std::size_t size;
    std::size_t expectedOffset;
    std::size_t expectedSize;
};

// The member name is stringized for the failure trace, and offset and size are taken from the type
// itself. Only `off` and `bytes` are hand-written, so they must stay literal: deriving them from
// the type would make the comparison prove nothing.
#define FIELD(type, member, off, bytes) Field{#member, offsetof(type, member), sizeof(type::member), off, bytes}

// Checks each row and that the rows tile the record from 0 to its size.
void expectLayout(const Field* fields, std::size_t count, std::size_t total)
{
    // End of the previous row, which is where the next one has to begin. It starts at 0, so the
    // first row must sit at the start of the record.
    std::size_t next = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Field& f = fields[i];
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.offset, f.expectedOffset);
        EXPECT_EQ(f.size, f.expectedSize);
        // `next` is built from the measured offsets, not the expected ones, so a member left out
        // of the table shows up here even when the listed rows all match their literals. Rows must
        // therefore stand in declaration order.
        EXPECT_EQ(f.offset, next) << "gap or overlap before this field";
        next = f.offset + f.size;
    }
    // With the tiling check above, this makes the rows cover exactly `total` bytes. The total is
    // the caller's literal, not a sizeof.
    EXPECT_EQ(next, total);
}

// A field that is added, widened or moved shifts what follows it and breaks several rows at once.
// For example stageClearStar takes 2 * 3 * 9 * 16 * 4 = 3456 = 0xD80 bytes, so stageClearCnt
// begins at 0x38 + 0xD80 = 0xDB8. magOpen ends at 0x1B76, and the two bytes of padding0 bring team
// to 0x1B78, a multiple of four.
TEST(SaveLayout, ImageFieldsSitAtTheirOffsets)
{
    const Field fields[] = {
        FIELD(SaveData, setup, 0x00000, 12),
        FIELD(SaveData, userLv, 0x0000C, 4),
        FIELD(SaveData, userExp, 0x00010, 4),
        FIELD(SaveData, qel, 0x00014, 4),
        FIELD(SaveData, nowKey, 0x00018, 4),
        FIELD(SaveData, maxKey, 0x0001C, 4),
        FIELD(SaveData, money, 0x00020, 4),
        FIELD(SaveData, shootingUI, 0x00024, 4),
        FIELD(SaveData, airAttackLv, 0x00028, 4),
        FIELD(SaveData, airHPLv, 0x0002C, 4),
        FIELD(SaveData, airCirPerLv, 0x00030, 4),
        FIELD(SaveData, airCirDamageLv, 0x00034, 4),
        FIELD(SaveData, stageClearStar, 0x00038, 2 * 3 * 9 * 16 * 4),
        FIELD(SaveData, stageClearCnt, 0x00DB8, 2 * 3 * 9 * 16 * 4),
        FIELD(SaveData, rescueStageCnt, 0x01B38, 8),
        FIELD(SaveData, magOpen, 0x01B40, 2 * 3 * 9),
        FIELD(SaveData, padding0, 0x01B76, 2),
        FIELD(SaveData, team, 0x01B78, 8 * 3 * 4),
        FIELD(SaveData, dummyInven, 0x01BD8, 512 * 4),
        FIELD(SaveData, equipmentInven, 0x023D8, 1024 * 4),
        FIELD(SaveData, dummyObject, 0x033D8, 512 * 512),
        FIELD(SaveData, dummyObjectIdx, 0x433D8, 512 * 4),
        FIELD(SaveData, giftCodeUsed, 0x43BD8, 512),
        FIELD(SaveData, gameVer, 0x43DD8, 4),
        FIELD(SaveData, airAttackSpeedLv, 0x43DDC, 4),
        FIELD(SaveData, airAttack, 0x43DE0, 4),
        FIELD(SaveData, airHP, 0x43DE4, 4),
        FIELD(SaveData, airCirPer, 0x43DE8, 4),
        FIELD(SaveData, airCirDemiage, 0x43DEC, 4),
        FIELD(SaveData, airAttackSpeed, 0x43DF0, 4),
        FIELD(SaveData, bettleGiftKind, 0x43DF4, 3 * 4 * 4),
        FIELD(SaveData, bettleGiftNumber, 0x43E24, 3 * 4 * 4),
        FIELD(SaveData, bettleProcureRefresh, 0x43E54, 12),
        FIELD(SaveData, procureTeamIdx, 0x43E60, 12),
        FIELD(SaveData, procureNowCnt, 0x43E6C, 12),
        FIELD(SaveData, teamCnt, 0x43E78, 4),
        FIELD(SaveData, shopSolout, 0x43E7C, 12),
        FIELD(SaveData, shopPackageSolout, 0x43E88, 20),
        FIELD(SaveData, selectTeam, 0x43E9C, 6 * 3 * 4),
        FIELD(SaveData, tutoreal, 0x43EE4, 4),
        FIELD(SaveData, itemCnt, 0x43EE8, 64 * 4),
        FIELD(SaveData, questNomalChk, 0x43FE8, 1544),
        FIELD(SaveData, questRepeatChk, 0x445F0, 56),
        FIELD(SaveData, questStageChk, 0x44628, 1768),
        FIELD(SaveData, questSpecialChk, 0x44D10, 20),
        FIELD(SaveData, questRepeatSave, 0x44D24, 56),
        FIELD(SaveData, questStageSave, 0x44D5C, 1768),
        FIELD(SaveData, questSpecialSave, 0x45444, 20),
        FIELD(SaveData, dummyInfo, 0x45458, 512 * 140),
        FIELD(SaveData, equipmentInfo, 0x56C58, 1024 * 44),
        FIELD(SaveData, airInfo, 0x61C58, 24),
        FIELD(SaveData, dummyOrder, 0x61C70, 4),
        FIELD(SaveData, tempValue, 0x61C74, 128 * 4),
        FIELD(SaveData, tempValue1, 0x61E74, 128),
    };
    expectLayout(fields, std::size(fields), 401140);
    // The rows end at 0x61E74 + 128 = 401140, but padding after the last field would not appear in
    // any row, so the size of the whole type is checked on its own.
    EXPECT_EQ(sizeof(SaveData), 401140u);
}

// The sizes of DummyInfo and EquipmentInfo are also the array strides in the image (512 * 140 and
// 1024 * 44 bytes), so a record that grows moves everything stored behind its array.
TEST(SaveLayout, RecordFieldsSitAtTheirOffsets)
{
    {
        SCOPED_TRACE("DummyInfo");
        const Field fields[] = {
            FIELD(DummyInfo, level, 0, 4),        FIELD(DummyInfo, property, 4, 4),
            FIELD(DummyInfo, copies, 8, 4),       FIELD(DummyInfo, baseHP, 12, 4),
            FIELD(DummyInfo, attack, 16, 4),      FIELD(DummyInfo, hp, 20, 4),
            FIELD(DummyInfo, attackSpeed, 24, 4), FIELD(DummyInfo, item, 28, 4),
            FIELD(DummyInfo, skill, 32, 4),       FIELD(DummyInfo, skillWait, 36, 4),
            FIELD(DummyInfo, get, 40, 4),         FIELD(DummyInfo, obtain, 44, 4),
            FIELD(DummyInfo, addDamage, 48, 4),   FIELD(DummyInfo, type, 52, 4),
            FIELD(DummyInfo, affection, 56, 4),   FIELD(DummyInfo, giftIdx, 60, 4),
            FIELD(DummyInfo, skillIdx, 64, 4),    FIELD(DummyInfo, nameOpen, 68, 1),
            FIELD(DummyInfo, padding0, 69, 3),    FIELD(DummyInfo, skillWait1, 72, 4),
            FIELD(DummyInfo, name, 76, 64),
        };
        expectLayout(fields, std::size(fields), 140);
    }
    {
        SCOPED_TRACE("EquipmentInfo");
        const Field fields[] = {FIELD(EquipmentInfo, stat, 0, 36), FIELD(EquipmentInfo, copies, 36, 4),
                                FIELD(EquipmentInfo, level, 40, 4)};
        expectLayout(fields, std::size(fields), 44);
    }
    {
        SCOPED_TRACE("AirInfo");
        const Field fields[] = {FIELD(AirInfo, level, 0, 4),       FIELD(AirInfo, attack, 4, 4),
                                FIELD(AirInfo, hp, 8, 4),          FIELD(AirInfo, attackSpeed, 12, 4),
                                FIELD(AirInfo, critChance, 16, 4), FIELD(AirInfo, critPower, 20, 4)};
        expectLayout(fields, std::size(fields), 24);
    }
    {
        SCOPED_TRACE("QuestNomalChk");
        const Field fields[] = {FIELD(QuestNomalChk, collectPaid, 0, 512), FIELD(QuestNomalChk, namePaid, 512, 512),
                                FIELD(QuestNomalChk, affectionPaid, 1024, 512),
                                FIELD(QuestNomalChk, goalLevel, 1536, 8)};
        expectLayout(fields, std::size(fields), 1544);
    }
    {
        SCOPED_TRACE("QuestStageChk");
        // firstClear and threeStar hold 6 * 9 * 16 = 864 one-byte flags each, with the 40 bytes of
        // counters between them: 864 + 40 + 864 = 1768.
        const Field fields[] = {FIELD(QuestStageChk, firstClear, 0, 864), FIELD(QuestStageChk, counter, 864, 40),
                                FIELD(QuestStageChk, threeStar, 904, 864)};
        expectLayout(fields, std::size(fields), 1768);
    }
    {
        SCOPED_TRACE("QuestRepeatChk and QuestSpecialChk");
        const Field repeat[] = {FIELD(QuestRepeatChk, word, 0, 14 * 4)};
        expectLayout(repeat, std::size(repeat), 56);
        const Field special[] = {FIELD(QuestSpecialChk, word, 0, 5 * 4)};
        expectLayout(special, std::size(special), 20);
    }
}

#undef FIELD

// Values written through the accessors, found again in the unscrambled file.
class SaveSentinel : public savetest::SaveFixture {};

// Copies the bytes out because an offset into a byte vector is not an int32 object to point at.
// The value is read in host byte order and the range is not checked, so the caller must know that
// offset + 4 fits.
std::int32_t wordAt(const Bytes& b, std::size_t offset)
{
    std::int32_t v = 0;
    std::memcpy(&v, b.data() + offset, 4);
    return v;
}

// Same copy as wordAt, but the four bytes are taken as a float's bit pattern, not converted from
// an integer.
float floatAt(const Bytes& b, std::size_t offset)
{
    float v = 0;
    std::memcpy(&v, b.data() + offset, 4);
    return v;
}

// Most array writes go to the last index of every dimension, where a wrong stride or a swapped
// index misses by the most. Each word-sized sentinel differs from the others, so a value that
// lands in another field's place is noticed.
TEST_F(SaveSentinel, AccessorWritesLandAtTheirFileOffsets)
{
    save->setUserLv(0x11223344);
    save->setStageClearCnt(1, 2, 8, 15, 0x0BADF00D);
    save->setMagOpenCnt(1, 2, 8, true);
    save->setDummyObject(511, 511, true);
    save->setItemCnt(63, 0x5EED0001);
    save->setSelectTeam(5, 2, 0x5EED0002);
    // The image keeps this one as an integer, so the fraction is cut off, not rounded: 7.9 has to
    // come back as 7 below.
    save->setAirCirDemiage(7.9f);
    // Records are changed by fetching a copy, editing it and storing it whole; the edit alone does
    // not touch the save.
    DummyInfo d = save->getDummyInfo(511);
    d.skillWait1 = 123.25f;
    std::strcpy(d.name, "sentinel");
    save->setDummyInfo(511, d);
    EquipmentInfo e = save->getEquipmentInfo(1023);
    e.level = 0x5EED0003;
    save->setEquipmentInfo(1023, e);
    AirInfo air = save->getAirInfo();
    air.critPower = -2.5f;
    save->setAirInfo(air);
    QuestSpecialChk special = save->getQuestSpecialSave();
    special.word[4] = 0x5EED0004;
    save->setQuestSpecialSave(special);
    QuestStageChk stage = save->getQuestStageSave();
    stage.threeStar[5][8][15] = 1;
    stage.counter[9] = 0x5EED0005;
    save->setQuestStageSave(stage);
    save->setTempValue1(0, true);
    ASSERT_TRUE(save->saveGame());

    const Bytes file = fileImage();
    // Must be an ASSERT: the reads below index the vector unchecked and would run past the end of
    // a short file.
    ASSERT_EQ(file.size(), kSaveFileSize);
    EXPECT_EQ(wordAt(file, 0x0000C), 0x11223344);
    // Row-major index of [1][2][8][15]: (1 * 3 + 2) * 9 + 8 = 53, then 53 * 16 + 15 = 863, the
    // last of 864 words. Its address 0x1B34 is the word just before rescueStageCnt.
    EXPECT_EQ(wordAt(file, 0x00DB8 + ((((1 * 3 + 2) * 9 + 8) * 16 + 15) * 4)), 0x0BADF00D);
    EXPECT_EQ(file[0x01B40 + 53], 1);
    // 511 * 512 + 511 = 262143 is the last byte of the grid, directly before dummyObjectIdx at
    // 0x433D8.
    EXPECT_EQ(file[0x033D8 + 511 * 512 + 511], 1);
    EXPECT_EQ(wordAt(file, 0x43EE8 + 63 * 4), 0x5EED0001);
    EXPECT_EQ(wordAt(file, 0x43E9C + (5 * 3 + 2) * 4), 0x5EED0002);
    EXPECT_EQ(wordAt(file, 0x43DEC), 7);
    // Record 511 starts at 511 * 140, and 72 is skillWait1 inside it. 123.25 and -2.5 have exact
    // binary forms, so plain equality is enough for both floats.
    EXPECT_EQ(floatAt(file, 0x45458 + 511 * 140 + 72), 123.25f);
    EXPECT_STREQ(reinterpret_cast<const char*>(file.data() + 0x45458 + 511 * 140 + 76), "sentinel");
    EXPECT_EQ(wordAt(file, 0x56C58 + 1023 * 44 + 40), 0x5EED0003);
    EXPECT_EQ(floatAt(file, 0x61C58 + 20), -2.5f);
    EXPECT_EQ(wordAt(file, 0x45444 + 16), 0x5EED0004);
    // One byte per flag here, so the index (5 * 9 + 8) * 16 + 15 = 863 is not multiplied by four,
    // unlike the counter in the next check.
    EXPECT_EQ(file[0x44D5C + 904 + (5 * 9 + 8) * 16 + 15], 1);
    EXPECT_EQ(wordAt(file, 0x44D5C + 864 + 9 * 4), 0x5EED0005);
    EXPECT_EQ(file[0x61E74], 1);
}

} // namespace
