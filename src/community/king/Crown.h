#pragma once

/// The two elections by stakes. They share their remote calls, which tell them apart by a flag that is true for the
/// king.
enum class Crown { Queen, King };
