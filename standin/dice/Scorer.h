#pragma once

#include <vector>

namespace standin {

// The server's own scoring. It shares nothing with the client's, so that a mistake in either shows.
using Faces = std::vector<int>;

// What these dice are worth when set aside together: 0 if any of them does not count.
int ScoreOf(const Faces& faces);

// Whether any of these dice can be set aside.
bool HasScore(const Faces& faces);

}  // namespace standin
