#pragma once

#include <string>

#include "tools/playtest/Json.h"

class Playtest;

/// Runs one line of the command language and returns its value. Throws what goes wrong.
Json ExecuteCommand(Playtest& game, const std::string& line);

/// Answers each line of standard input on standard output, until it ends or the game quits.
void AnswerCommands(Playtest& game);
