// The 14 built-in enemy groups the hunting missions copy. Member types stay 0:
// the mission set-up picks them for the group's country.
#include "core/scenario_record.h"

namespace {

// The field order matches the braces in MakeTemplates: {2, 5, 3, 2} is two of category 5,
// subcategory 3, tier 2.
struct Stack {
    u8 count, category, subcategory, tier;
};

// Packs one row of the table into an EnemyGroup; the fields it does not set keep their defaults.
EnemyGroup Template(u8 kind, u16 boss, u8 location, u8 aggressive, Stack a, Stack b, Stack c, u8 homeCode,
                    u8 armsBloc) {
    EnemyGroup group;
    group.Kind = kind;
    group.Boss = boss;
    group.Location = location;
    group.Aggressive = aggressive;
    const Stack stacks[] = {a, b, c};
    for (int i = 1; i <= 3; ++i) {
        // The local array counts from 0 and Members from 1, hence the shift.
        const Stack& s = stacks[i - 1];
        group.Members[i] = EnemyGroupMember{s.count, s.category, s.subcategory, s.tier, 0};
    }
    group.HomeCode = homeCode;
    group.ArmsBloc = armsBloc;
    return group;
}

// Fills an unused stack; its count of 0 means no members.
constexpr Stack None{0, 0, 0, 0};

BoundedArray<EnemyGroup, 1, EnemyGroupTemplateCount> MakeTemplates() {
    BoundedArray<EnemyGroup, 1, EnemyGroupTemplateCount> t;
    // Kind, boss, location, aggressive, three member stacks, home code, arms bloc.
    t[1] = Template(41, 321, 201, 0, {2, 5, 3, 2}, {2, 5, 4, 2}, None, 201, 5);
    t[2] = Template(41, 413, 202, 0, {3, 5, 3, 2}, {4, 5, 4, 2}, None, 202, 26);
    t[3] = Template(31, 414, 203, 0, {2, 2, 4, 2}, {4, 2, 5, 2}, None, 203, 9);
    t[4] = Template(41, 21, 204, 0, {2, 2, 5, 2}, {1, 4, 1, 2}, {3, 5, 8, 1}, 204, 26);
    // Groups located at 250, any country, carry home code 0; in the other rows the home code
    // repeats the location. The last number is one of the four bloc leaders, here 29, the United
    // States.
    t[5] = Template(41, 23, 250, 0, {4, 5, 8, 2}, {3, 5, 2, 2}, None, 0, 29);
    t[6] = Template(41, 25, 201, 0, {3, 5, 2, 2}, {2, 5, 8, 1}, None, 201, 26);
    // The first and third stacks are alike and stay two separate stacks.
    t[7] = Template(31, 28, 250, 1, {3, 3, 4, 2}, {3, 2, 5, 2}, {3, 3, 4, 2}, 0, 26);
    t[8] = Template(41, 27, 203, 0, {3, 3, 4, 2}, {4, 5, 8, 2}, {1, 4, 1, 3}, 203, 9);
    t[9] = Template(31, 29, 202, 0, {2, 2, 5, 2}, {2, 3, 5, 1}, {4, 5, 5, 1}, 202, 9);
    t[10] = Template(41, 30, 250, 0, {4, 5, 8, 2}, {4, 5, 1, 3}, {1, 2, 5, 2}, 0, 26);
    t[11] = Template(31, 31, 206, 0, {4, 2, 4, 2}, {3, 3, 4, 2}, {1, 4, 1, 1}, 206, 26);
    t[12] = Template(31, 32, 204, 0, {3, 2, 4, 2}, {1, 3, 4, 2}, {4, 2, 5, 2}, 204, 26);
    // Boss 27 and location 203 also appear in template 8, so neither identifies a template.
    t[13] = Template(41, 27, 203, 0, {3, 5, 8, 3}, {3, 2, 4, 2}, {1, 4, 1, 3}, 203, 29);
    t[14] = Template(41, 33, 204, 1, {4, 5, 8, 3}, {2, 2, 4, 2}, {2, 5, 2, 3}, 204, 26);
    return t;
}

} // namespace

const BoundedArray<EnemyGroup, 1, EnemyGroupTemplateCount> EnemyGroupTemplates = MakeTemplates();
