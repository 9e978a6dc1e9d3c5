#pragma once

namespace client {

// A grade tab of the chip picker: 1 to 5 keep the chips of that top grade, NODE none of them.
enum class ChipGrade { NODE, GRADE_1, GRADE_2, GRADE_3, GRADE_4, GRADE_5, GRADE_ALL };

}  // namespace client
