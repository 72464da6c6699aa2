#pragma once

#include "ListRules.h"

#include <vector>

// The difficulty curve's findings on a main level list: each level's word count near the
// curve's; over levels 1 to 300 no block of 50 levels with clearly shorter words than the block
// before; after level 300 every whole city harder at its end than at its start, in word count
// and in word length.
void CurveFindings(const std::vector<Logo>& logos, std::vector<ListFinding>& findings);
