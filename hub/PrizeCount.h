#pragma once

class Node;

/// Writes "x25" into the "_count" of a prize's tile or window.
void ShowPrizeCount(const Node& prize, int count);
