// The program of brambleden_links_alone(): it runs nothing; that it links is the check.
int main()
{
    return 0;
}
