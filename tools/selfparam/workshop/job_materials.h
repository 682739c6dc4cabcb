// The material a job's rules give a part: the first rule whose conditions all
// hold, else the job's default material.
#pragma once

#include <string>

#include "workshop/job.h"

// texts are a board's four texts in UTF-8; front is true for a door's segment.
std::string MaterialOf(const JobMaterials& materials, const std::string (&texts)[4], bool front);

// Whether a pattern matches a whole UTF-8 text: ASCII letters without regard to
// case, * any run of characters, ? any one character.
bool PatternMatches(const std::string& pattern, const std::string& text);
