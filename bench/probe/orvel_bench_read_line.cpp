// The baseline of orvel-console's start: the least C++ program that does what the console's start
// ends with, reading one line from its input (the C++ runtime loaded and started, as the console's
// is), and ending.
#include <iostream>
#include <string>

int main() {
    std::string line;
    std::getline(std::cin, line);
    return line.empty() ? 1 : 0;
}
