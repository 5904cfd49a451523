import { DashboardPanel } from '../../shell/widgets/DashboardPanel';

const radius = 50;
const circumference = 2 * Math.PI * radius;

/** The health gauge: an arc of the score's share of the circle, drawn from the top. */
export function BusinessWellnessPanel({ wellnessScore = 85 }: { wellnessScore?: number }) {
  return (
    <DashboardPanel title="Business Wellness" action="Details →">
      <div className="wellness-gauge">
        <div className="wellness-circle">
          <svg width="120" height="120" viewBox="0 0 120 120" aria-hidden="true">
            <defs>
              <linearGradient id="gaugeGrad" x1="0%" y1="0%" x2="100%" y2="100%">
                <stop offset="0%" stopColor="#2563B0" />
                <stop offset="100%" stopColor="#2AAE49" />
              </linearGradient>
            </defs>
            <circle
              cx="60"
              cy="60"
              r={radius}
              fill="none"
              stroke="var(--glass-border)"
              strokeWidth="8"
            />
            <circle
              cx="60"
              cy="60"
              r={radius}
              fill="none"
              stroke="url(#gaugeGrad)"
              strokeWidth="8"
              strokeLinecap="round"
              strokeDasharray={circumference}
              strokeDashoffset={circumference - (wellnessScore / 100) * circumference}
            />
          </svg>
          <div className="wellness-center">
            <span className="wellness-value">{wellnessScore}%</span>
          </div>
        </div>
        <div className="wellness-label">Overall Health Score</div>
      </div>
    </DashboardPanel>
  );
}
