// The rewards of a won country action in the agency's current country.
#pragma once

void RewardBankRobbery();
void RewardNegotiations();
void RewardEspionage();
void RewardPoliticalElimination();
void RewardCoup();
