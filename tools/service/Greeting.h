#pragma once

namespace service {

class World;
struct Client;

/// Sends `init`: the tables that a client needs before it shows anything.
void greet(World &world, const Client &client);

} // namespace service
