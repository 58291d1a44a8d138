#pragma once

#include <vector>

class RequestHandler;

// Every handler that the connection serves. The requests of one that is left out go nowhere.
std::vector<RequestHandler*> RequestHandlers();
