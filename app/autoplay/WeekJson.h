// A week's record as one line of JSON: what the autoplay processes send their parent, and
// what --report writes, a record a line inside one array.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/bot/WeekRecord.h"

std::string ToJsonLine(const WeekRecord& week);
/// The record of a line written by ToJsonLine; nothing when it is not one.
std::optional<WeekRecord> FromJsonLine(const std::string& line);
/// Writes {"weeks": [...]}; false when the file cannot be written.
bool WriteReport(const std::string& path, const std::vector<WeekRecord>& weeks);
