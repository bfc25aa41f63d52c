#pragma once

namespace service {

class World;

/// Gives a new world its past and its company from the seed: crowns, bans, regulars, chat history and log lines.
void populate(World &world);

} // namespace service
