#include <cstdio>

int main()
{
    std::printf("client: nothing to run yet\n");
    return 0;
}
