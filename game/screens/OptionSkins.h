// The skins the options screen offers: the folders directly under "pics/".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The visible folders of "pics/" in listing order (names beginning with "."
// and plain files left out); writes "SkinList.Count N".
std::vector<std::string> FindSkinFolders();
// The first place of Name in Skins, letter case ignored; -1 when absent.
int32_t SkinPosition(const std::vector<std::string> &Skins, const std::string &Name);
