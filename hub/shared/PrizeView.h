#pragma once

#include "platform/data/Asset.h"

class Node;
class Sprite;

/// Writes "x25" into the "_count" of a prize's tile or window.
void ShowPrizeCount(const Node& prize, int count);
/// Opens a pop-up made from the template rewards/received.
void ShowReceived(Node& popUp, const Asset<Sprite>& icon, int count);
